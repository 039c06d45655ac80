import type { TranslationTable } from '../../types';

export default {
  'api.networkError': 'Erreur réseau',
  'api.notSignedIn': 'Non connecté',
  'api.signInFirst': 'Connectez-vous d’abord',
} satisfies TranslationTable;
