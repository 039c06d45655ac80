import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': 'Attività',
  'sections.show': 'Mostra {name}',
  'sections.hide': 'Nascondi {name}',
  'sections.options': 'Opzioni di {name}',
  'sections.rename': 'Rinomina',
  'sections.addBelow': 'Aggiungi sezione sotto',
  'sections.delete': 'Elimina sezione',
  'sections.deleteQuestion': 'Eliminare «{name}»?',
  'sections.deleteBody': 'Le sue attività restano nella lista, senza sezione.',
  'sections.empty': 'Nessuna attività. Trascinane una qui.',
  'sections.namePlaceholder': 'Nome della sezione',
  'sections.nameLabel': 'Nome della sezione',
  'sections.deleteTitle': 'Eliminare «{name}»?',
} satisfies TranslationTable;
