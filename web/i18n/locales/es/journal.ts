import type { TranslationTable } from '../../types';

export default {
  'journal.title': 'Diario',
  'journal.label': 'Diario',
  'journal.placeholder': 'Unas palabras sobre hoy, si quieres.',
  'journal.openMenu': 'Abrir menú',
  'journal.count': { one: '1 entrada', many: '{count} de entradas', other: '{count} entradas' },
  'journal.off': 'El diario está desactivado.',
  'journal.turnOn': 'Activarlo',
  'journal.empty': 'Aún no hay entradas. Escribe una línea en la página Hoy y aparecerá aquí.',
  'journal.hint': 'Haz clic en una entrada para cambiarla; vacíala para eliminarla.',
  'journal.entryLabel': 'Entrada del diario del {date}',
} satisfies TranslationTable;
