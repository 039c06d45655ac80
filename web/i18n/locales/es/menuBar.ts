import type { TranslationTable } from '../../types';

export default {
  'menuBar.open': 'Abrir Quorvane',
  'menuBar.quit': 'Salir de Quorvane',
  'menuBar.tooltipNone': 'Quorvane: nada pendiente hoy',
  'menuBar.tooltip': { one: 'Quorvane: queda {count} cosa hoy', many: 'Quorvane: quedan {count} cosas hoy', other: 'Quorvane: quedan {count} cosas hoy' },
  'menuBar.addPlaceholder': 'Añadir una tarea para hoy',
  'menuBar.stillRunningTitle': 'Quorvane sigue abierto',
  'menuBar.stillRunningLinux': 'Está en la bandeja del sistema, así que los recordatorios siguen sonando. Para salir, abre el menú del icono y elige «Salir de Quorvane».',
  'menuBar.settingTray': 'Mantener Quorvane en la bandeja del sistema',
  'menuBar.hintLinux': 'Las tareas y hábitos de hoy a un clic, y los recordatorios siguen sonando al cerrar la ventana.',
} satisfies TranslationTable;
