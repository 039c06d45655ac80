import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': '最優先',
  'matrix.schedule': '予定に入れる',
  'matrix.delegate': '任せる',
  'matrix.later': '後で',
  'matrix.title': 'マトリクス',
  'matrix.note': '重要度は優先度から、緊急度は日付から決まります。ドラッグで移動できます。',
  'matrix.doFirstHint': '緊急かつ重要',
  'matrix.scheduleHint': '重要だが緊急ではない',
  'matrix.delegateHint': '緊急だが重要ではない',
  'matrix.laterHint': '緊急でも重要でもない',
  'matrix.nothingHere': 'ここには何もありません。',
  'matrix.count': { other: '{count}件のタスク' },
} satisfies TranslationTable;
