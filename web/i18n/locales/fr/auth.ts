import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': 'Ce lien de connexion n’a pas été lancé sur cet appareil. Recommencez depuis ici.',
  'auth.couldNotReadThatImage': 'Impossible de lire cette image',
  'auth.changePhoto': 'Changer la photo',
} satisfies TranslationTable;
