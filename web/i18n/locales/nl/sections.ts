import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': 'Taken',
  'sections.show': '{name} tonen',
  'sections.hide': '{name} verbergen',
  'sections.options': 'Opties voor {name}',
  'sections.rename': 'Naam wijzigen',
  'sections.addBelow': 'Sectie eronder toevoegen',
  'sections.delete': 'Sectie verwijderen',
  'sections.deleteQuestion': '‘{name}’ verwijderen?',
  'sections.deleteBody': 'De taken blijven in de lijst, zonder sectie.',
  'sections.empty': 'Geen taken. Sleep er een hierheen.',
  'sections.namePlaceholder': 'Naam van de sectie',
  'sections.nameLabel': 'Naam van de sectie',
  'sections.deleteTitle': '‘{name}’ verwijderen?',
} satisfies TranslationTable;
