import type { TranslationTable } from '../../types';

export default {
  'duration.weeks': { other: '{count}週間' },
  'duration.days': { other: '{count}日' },
  'duration.hours': { other: '{count}時間' },
  'duration.minutes': { other: '{count}分' },
  'duration.hoursMinutes': '{hours}時間{minutes}分',
  'duration.before': '{duration}前',
  'duration.atTimeOfTask': 'タスクの時刻',
  'duration.onTheDayAt': '当日の{time}',
  'duration.timeBefore': '{before}の{time}',
  'duration.compactMinutes': '{minutes}分',
  'duration.compactHours': '{hours}時間',
  'duration.compactHoursMinutes': '{hours}時間{minutes}分',
} satisfies TranslationTable;
