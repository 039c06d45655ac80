import type { TranslationTable } from '../../types';

export default {
  'journal.title': 'Journal',
  'journal.label': 'Journal',
  'journal.placeholder': 'Quelques mots sur aujourd’hui, si vous le souhaitez.',
  'journal.openMenu': 'Ouvrir le menu',
  'journal.count': { one: '{count} entrée', many: '{count} d’entrées', other: '{count} entrées' },
  'journal.off': 'Le journal est désactivé.',
  'journal.turnOn': 'L’activer',
  'journal.empty': 'Aucune entrée pour l’instant. Écrivez une ligne sur la page Aujourd’hui et elle apparaîtra ici.',
  'journal.hint': 'Cliquez sur une entrée pour la modifier ; videz-la pour la supprimer.',
  'journal.entryLabel': 'Entrée du journal du {date}',
} satisfies TranslationTable;
