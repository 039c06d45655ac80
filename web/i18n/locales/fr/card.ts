import type { TranslationTable } from '../../types';

export default {
  'card.hint': 'Une image de ce que vous avez accompli, à garder ou à envoyer.',
  'card.madeWith': 'Fait avec Quorvane',
  'card.save': 'Enregistrer l’image',
  'card.saved': 'Image enregistrée',
  'card.shareButton': 'Partager',
  'card.failed': 'Impossible de créer l’image',
} satisfies TranslationTable;
