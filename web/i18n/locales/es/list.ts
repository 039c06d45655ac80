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
} satisfies TranslationTable;
