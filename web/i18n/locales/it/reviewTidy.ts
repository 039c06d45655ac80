import type { TranslationTable } from '../../types';

export default {
  'reviewTidy.markDone': 'Segna «{title}» come fatta',
  'reviewTidy.delete': 'Elimina «{title}»',
  'reviewTidy.deleted': 'Attività eliminata, anche dai resoconti e dalla cronologia',
} satisfies TranslationTable;
