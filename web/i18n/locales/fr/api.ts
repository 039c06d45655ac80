import type { TranslationTable } from '../../types';

export default {
  'api.networkError': 'Erreur réseau',
  'api.notSignedIn': 'Non connecté',
  'api.signInFirst': 'Connectez-vous d’abord',
  'api.timedOut': 'Aucune réponse n’est arrivée à temps : impossible de la récupérer. Réessayez.',
  'api.tooLarge': 'La réponse dépassait ce que le programme lit : impossible de la récupérer.',
} satisfies TranslationTable;
