import type { TranslationTable } from '../../types';

export default {
  'list.newList': 'Nueva lista',
  'list.name': 'Nombre',
  'list.colour': 'Color',
  'list.newFolder': 'Nueva carpeta…',
  'list.privacy': 'Privacidad',
  'list.off': 'Desactivado',
  'list.overviewTitle': 'Listas',
  'list.inbox': 'Bandeja de entrada',
  'list.emptyFolder': 'Aún no hay listas aquí',
  'list.exportNothing': 'Esta lista no tiene tareas para exportar.',
  'list.exportCopied': 'Lista copiada. Pégala en un mensaje o un correo.',
  'list.exportIncludeDone': 'Incluir tareas hechas',
  'list.exportDoneInPlace': 'Tareas hechas en su sitio',
  'list.exportCopy': 'Copiar como texto',
  'list.exportMarkdown': 'Archivo Markdown',
  'list.exportPdf': 'PDF',
  'list.exportGroup': 'Exportar',
} satisfies TranslationTable;
