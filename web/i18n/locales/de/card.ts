import type { TranslationTable } from '../../types';

export default {
  'card.hint': 'Ein Bild von dem, was du geschafft hast, zum Behalten oder Verschicken.',
  'card.madeWith': 'Gemacht mit Quorvane',
  'card.save': 'Bild speichern',
  'card.saved': 'Bild gespeichert',
  'card.shareButton': 'Teilen',
  'card.failed': 'Das Bild konnte nicht erstellt werden',
} satisfies TranslationTable;
