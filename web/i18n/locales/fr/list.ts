import type { TranslationTable } from '../../types';

export default {
  'list.newList': 'Nouvelle liste',
  'list.name': 'Nom',
  'list.colour': 'Couleur',
  'list.newFolder': 'Nouveau dossier…',
  'list.privacy': 'Confidentialité',
  'list.off': 'Désactivée',
  'list.overviewTitle': 'Listes',
  'list.inbox': 'Boîte de réception',
  'list.emptyFolder': 'Aucune liste ici pour l’instant',
} satisfies TranslationTable;
