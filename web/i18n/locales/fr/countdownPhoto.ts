import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Retirer la photo',
  'countdownPhoto.unreadable': 'Impossible d’ouvrir cette image.',
  'countdownPhoto.signIn': 'Connectez-vous pour ajouter une photo. Elle est chiffrée sur cet appareil comme vos notes et conservée avec votre compte.',
  'countdownPhoto.add': 'Ajouter une photo',
  'countdownPhoto.change': 'Changer de photo',
  'countdownPhoto.busy': 'Chiffrement…',
  'countdownPhoto.clear': 'Retirer',
  'countdownPhoto.hint': 'Chiffrée comme vos notes avant de quitter cet appareil.',
  'countdownPhoto.failed': 'Impossible d’ajouter cette photo',
} satisfies TranslationTable;
