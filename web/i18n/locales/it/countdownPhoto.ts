import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Rimuovi foto',
  'countdownPhoto.unreadable': 'Impossibile aprire quell’immagine.',
  'countdownPhoto.signIn': 'Accedi per aggiungere una foto. Viene cifrata su questo dispositivo come le tue note e conservata con il tuo account.',
  'countdownPhoto.add': 'Aggiungi una foto',
  'countdownPhoto.change': 'Cambia foto',
  'countdownPhoto.busy': 'Cifratura…',
  'countdownPhoto.clear': 'Rimuovi',
  'countdownPhoto.hint': 'Cifrata come le tue note prima di lasciare questo dispositivo.',
  'countdownPhoto.failed': 'Impossibile aggiungere la foto',
} satisfies TranslationTable;
