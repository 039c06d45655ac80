import type { TranslationTable } from '../../types';

export default {
  'quickAddAnywhere.menu': 'Añadir una tarea…',
  'quickAddAnywhere.footer': 'Intro para añadir, Esc para cerrar',
  'quickAddAnywhere.group': 'Teclado',
  'quickAddAnywhere.setting': 'Añadir tareas desde cualquier lugar',
  'quickAddAnywhere.hint': 'Pulsa {keys} en cualquier aplicación para añadir una tarea sin abrir Quorvane.',
  'quickAddAnywhere.wayland': 'Wayland no permite que las aplicaciones usen atajos globales. Crea uno en los ajustes de teclado de tu escritorio que ejecute este comando:',
  'quickAddAnywhere.keys': 'Atajo',
  'quickAddAnywhere.recording': 'Pulsa las nuevas teclas…',
  'quickAddAnywhere.change': 'Cambiar',
  'quickAddAnywhere.useDefault': 'Usar {keys}',
  'quickAddAnywhere.recordingHintPc': 'Pulsa las teclas que quieras, por ejemplo Ctrl+Alt+N. Esc cancela.',
  'quickAddAnywhere.reserved': '{keys} pertenece al sistema. Elige otras teclas.',
  'quickAddAnywhere.needsModifierPc': 'Usa dos teclas modificadoras con una tecla, por ejemplo Ctrl+Alt+N, o Ctrl con Espacio.',
  'quickAddAnywhere.unsupported': 'Esa tecla no puede formar parte del atajo. Prueba una letra, un número o Espacio.',
  'quickAddAnywhere.taken': '{keys} ya lo usa otra aplicación. Elige otras teclas.',
  'quickAddAnywhere.systemMac': 'El sistema no permitió este atajo. Elige otras teclas.',
  'quickAddAnywhere.failed': 'Quorvane no pudo usar {keys} como atajo. Elige otras teclas.',
  'quickAddAnywhere.command': 'Comando que abre el añadido rápido',
  'quickAddAnywhere.copy': 'Copiar',
  'quickAddAnywhere.copied': 'Copiado',
} satisfies TranslationTable;
