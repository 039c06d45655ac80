import type { TranslationTable } from '../../types';

export default {
  'exportLocked.title': 'Listas bloqueadas',
  'exportLocked.body': {
    one: '{count} lista bloqueada está cerrada. Ábrela para incluir sus tareas o exporta sin ella.',
    many: '{count} listas bloqueadas están cerradas. Ábrelas para incluir sus tareas o exporta sin ellas.',
    other: '{count} listas bloqueadas están cerradas. Ábrelas para incluir sus tareas o exporta sin ellas.',
  },
  'exportLocked.unlocked': 'Abierta',
  'exportLocked.exportWithout': 'Exportar sin las bloqueadas',
  'exportLocked.export': 'Exportar',
} satisfies TranslationTable;
