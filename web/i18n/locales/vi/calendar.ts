import type { TranslationTable } from '../../types';

export default {
  'calendar.noTitle': '(Không có tiêu đề)',
  'calendar.couldNotReadThisCalendar': 'Không thể đọc lịch này',
  'calendar.couldNotReadThatCalendar': 'Không thể đọc lịch đó',
  'calendar.calendarFileSavedImportItInto': 'Đã lưu tệp lịch. Hãy nhập tệp vào lịch Google, Apple hoặc Outlook.',
  'calendar.feeds': 'Lịch đã đăng ký',
  'calendar.feedsHint': 'Sự kiện của chúng hiện bên cạnh công việc của bạn. Không có gì được ghi vào chúng.',
  'calendar.feedLink': 'Liên kết lịch (https hoặc webcal)',
  'calendar.subscribe': 'Đăng ký',
  'calendar.removeFeed': 'Gỡ {name}',
  'calendar.showFeed': 'Hiện {name}',
  'calendar.signInForFeeds': 'Đăng nhập để đăng ký lịch.',
  'calendar.showInLists': 'Hiện sự kiện trong Hôm nay và danh sách theo ngày',
  'calendar.exportTitle': 'Xuất công việc thành tệp lịch',
  'calendar.exportIcs': 'Xuất ICS',
  'calendar.exportFailed': 'Không thể lưu tệp lịch.',
  'calendar.hideEvent': 'Ẩn {title}',
  'calendar.eventsToday': 'Lịch hôm nay',
  'calendar.eventsOn': 'Lịch · {day}',
} satisfies TranslationTable;
