import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': 'Aufgaben',
  'sections.show': '{name} einblenden',
  'sections.hide': '{name} ausblenden',
  'sections.options': 'Optionen für {name}',
  'sections.rename': 'Umbenennen',
  'sections.addBelow': 'Abschnitt darunter hinzufügen',
  'sections.delete': 'Abschnitt löschen',
  'sections.deleteQuestion': '„{name}“ löschen?',
  'sections.deleteBody': 'Seine Aufgaben bleiben in der Liste, ohne Abschnitt.',
  'sections.empty': 'Keine Aufgaben. Zieh eine hierher.',
  'sections.namePlaceholder': 'Name des Abschnitts',
  'sections.nameLabel': 'Name des Abschnitts',
  'sections.deleteTitle': '„{name}“ löschen?',
} satisfies TranslationTable;
