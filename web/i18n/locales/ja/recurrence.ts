import type { TranslationTable } from '../../types';

export default {
  'recurrence.daily': '毎日',
  'recurrence.everyDays': { other: '{count}日ごと' },
  'recurrence.weekdays': '平日',
  'recurrence.weekly': '毎週',
  'recurrence.everyWeeks': { other: '{count}週間ごと' },
  'recurrence.monthly': '毎月',
  'recurrence.everyMonth': '毎月',
  'recurrence.everyMonths': { other: '{count}か月ごと' },
  'recurrence.yearly': '毎年',
  'recurrence.everyYear': '毎年',
  'recurrence.everyYears': { other: '{count}年ごと' },
  'recurrence.onDays': '{base}（{days}）',
  'recurrence.onNth1': '{base}の第1{weekday}',
  'recurrence.onNth2': '{base}の第2{weekday}',
  'recurrence.onNth3': '{base}の第3{weekday}',
  'recurrence.onNth4': '{base}の第4{weekday}',
  'recurrence.onNthLast': '{base}の最終{weekday}',
  'recurrence.ofMonth': '{text}（{month}）',
  'recurrence.until': '{base}、{date}まで',
} satisfies TranslationTable;
