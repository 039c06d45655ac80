import type { TranslationTable } from '../../types';

export default {
  'calendar.noTitle': '(タイトルなし)',
  'calendar.couldNotReadThisCalendar': 'このカレンダーを読み込めませんでした',
  'calendar.couldNotReadThatCalendar': 'そのカレンダーを読み込めませんでした',
  'calendar.calendarFileSavedImportItInto': 'カレンダーファイルを保存しました。Google、Apple、Outlook のカレンダーに読み込んでください。',
  'calendar.feeds': '購読中のカレンダー',
  'calendar.feedsHint': '予定がタスクの横に表示されます。カレンダーに書き込むことはありません。',
  'calendar.feedLink': 'カレンダーのリンク（https または webcal）',
  'calendar.subscribe': '購読',
  'calendar.removeFeed': '{name} を削除',
  'calendar.showFeed': '{name} を表示',
  'calendar.signInForFeeds': 'カレンダーを購読するにはサインインしてください。',
  'calendar.showInLists': '予定を「今日」と日別リストに表示',
  'calendar.exportTitle': 'タスクをカレンダーファイルに書き出す',
  'calendar.exportIcs': 'ICS を書き出す',
  'calendar.exportFailed': 'カレンダーファイルを保存できませんでした。',
  'calendar.hideEvent': '{title} を非表示',
  'calendar.eventsToday': '今日の予定',
  'calendar.eventsOn': '予定 · {day}',
} satisfies TranslationTable;
