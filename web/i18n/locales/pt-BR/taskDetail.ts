import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': 'Repete a partir da data',
  'taskDetail.repeatsFromDateWithDeadline': 'Repete a partir da data; o prazo acompanha',
  'taskDetail.repeatsFromDeadline': 'Repete a partir do prazo',
  'taskDetail.addADateOrDeadlineSoTheRepeat': 'Adicione uma data ou um prazo para a repetição saber por onde começar',
} satisfies TranslationTable;
