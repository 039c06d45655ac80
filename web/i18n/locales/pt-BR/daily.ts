import type { TranslationTable } from '../../types';

export default {
  'daily.deadlinePassed': 'Prazo vencido',
  'daily.deadlineTodayAt': 'Prazo hoje às {time}',
  'daily.deadlineToday': 'Prazo hoje',
  'daily.deadlineTomorrowAt': 'Prazo amanhã às {time}',
  'daily.deadlineInDays': { one: 'Prazo em {count} dia', many: 'Prazo em {count} de dias', other: 'Prazo em {count} dias' },
} satisfies TranslationTable;
