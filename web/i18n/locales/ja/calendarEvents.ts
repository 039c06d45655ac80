import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': '終日',
  'calendarEvents.allDayDayOf': '終日 · {total} 日中 {day} 日目',
  'calendarEvents.fromTime': '{time} から',
  'calendarEvents.untilTime': '{time} まで',
  'calendarEvents.dateAllDay': '{date} · 終日',
  'calendarEvents.fromSource': '{name} から',
  'calendarEvents.noLongerThere': 'その予定はカレンダーにもうありません。',
  'calendarEvents.close': '閉じる',
  'calendarEvents.openLink': '予定のリンクを開く',
  'calendarEvents.openMap': '{place} を地図で表示',
  'calendarEvents.sharedFromDevice': '{device} から共有されています。Quorvane では変更できません。編集や削除はその電話のカレンダーアプリで行ってください。',
  'calendarEvents.fromACalendarYouSubscribedTo': '登録したカレンダーからこの端末で読み込んだ予定です。Quorvane では変更できません。',
  'calendarEvents.dismissedNote': 'リストから外しました。カレンダーには表示されたままです。',
  'calendarEvents.showAgain': 'リストに再表示',
  'calendarEvents.dismissFromList': 'リストから外す',
  'calendarEvents.added': '「{name}」を追加しました',
  'calendarEvents.whereTheLinkIs': 'カレンダーアプリで「購読」「共有」または iCal 形式の秘密のアドレスを探し、そのリンクをここに貼り付けてください。',
  'calendarEvents.showDismissed': { other: '外した予定 {count} 件を再表示' },
} satisfies TranslationTable;
