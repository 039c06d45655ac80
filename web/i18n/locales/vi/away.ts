import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': 'Vắng mặt {from} – {to}',
  'away.until': 'Vắng mặt đến {date}',
  'away.what': 'Khi bạn vắng mặt, nhắc nhở và bản tóm tắt buổi sáng tạm dừng, và các việc có thể dời theo bạn.',
  'away.imBack': 'Tôi đã về',
  'away.cancelIt': 'Huỷ',
  'away.welcomeBack': 'Chào mừng trở lại. Nhắc nhở đã bật lại.',
  'away.from': 'Từ',
  'away.untilLabel': 'Đến',
  'away.moveDates': 'Dời ngày các việc của tôi',
  'away.moveDatesHint': 'Việc đến hạn khi bạn vắng sẽ dời sang ngày sau khi bạn về.',
  'away.goQuiet': 'Tạm im lặng',
  'away.started': { other: 'Im lặng đến {date}. Đã dời {count} việc.' },
  'away.startedNoMove': 'Im lặng đến {date}.',
  'away.paused': 'Nhắc nhở và bản tóm tắt buổi sáng đang tạm dừng.',
} satisfies TranslationTable;
