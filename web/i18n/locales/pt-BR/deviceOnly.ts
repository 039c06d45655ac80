import type { TranslationTable } from '../../types';

export default {
  'deviceOnly.hint': 'As tarefas dela ficam neste computador e nunca são sincronizadas.',
  'deviceOnly.isSet': 'Esta lista fica neste dispositivo e nunca é sincronizada.',
  'deviceOnly.filesStay': 'Tarefas com arquivos não podem ir para listas mantidas só neste dispositivo.',
} satisfies TranslationTable;
