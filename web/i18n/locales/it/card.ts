import type { TranslationTable } from '../../types';

export default {
  'card.hint': 'Un’immagine di ciò che hai completato, da tenere o da inviare.',
  'card.madeWith': 'Fatto con Quorvane',
  'card.save': 'Salva immagine',
  'card.saved': 'Immagine salvata',
  'card.shareButton': 'Condividi',
  'card.failed': 'Impossibile creare l’immagine',
} satisfies TranslationTable;
