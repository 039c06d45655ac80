import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': 'Ce lien de connexion n’a pas été lancé sur cet appareil. Recommencez depuis ici.',
  'auth.couldNotReadThatImage': 'Impossible de lire cette image',
  'auth.changePhoto': 'Changer la photo',
  'auth.signInOffline':
    'Impossible de joindre le service de connexion : cet ordinateur semble hors ligne. Vérifiez la connexion et réessayez ; en attendant, tout continue de fonctionner sur cet appareil.',
} satisfies TranslationTable;
