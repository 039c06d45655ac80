import type { TranslationTable } from '../../types';

export default {
  'calendarEvents.allDay': 'Cả ngày',
  'calendarEvents.allDayDayOf': 'Cả ngày · ngày {day}/{total}',
  'calendarEvents.fromTime': 'từ {time}',
  'calendarEvents.untilTime': 'đến {time}',
  'calendarEvents.dateAllDay': '{date} · cả ngày',
  'calendarEvents.fromSource': 'Từ {name}',
  'calendarEvents.noLongerThere': 'Sự kiện đó không còn trong lịch.',
  'calendarEvents.close': 'Đóng',
  'calendarEvents.openLink': 'Mở liên kết của sự kiện',
  'calendarEvents.openMap': 'Xem {place} trên bản đồ',
  'calendarEvents.sharedFromDevice': 'Được chia sẻ từ {device}. Quorvane không thể thay đổi; để sửa hoặc xoá, hãy dùng ứng dụng lịch trên điện thoại đó.',
  'calendarEvents.fromACalendarYouSubscribedTo': 'Từ một lịch bạn đã đăng ký, được đọc trên thiết bị này. Quorvane không thể thay đổi.',
  'calendarEvents.dismissedNote': 'Đã ẩn khỏi danh sách. Lịch vẫn hiển thị nó.',
  'calendarEvents.showAgain': 'Hiện lại trong danh sách',
  'calendarEvents.dismissFromList': 'Ẩn khỏi danh sách',
  'calendarEvents.added': 'Đã thêm “{name}”',
  'calendarEvents.whereTheLinkIs': 'Trong ứng dụng lịch, hãy tìm “Đăng ký”, “Chia sẻ” hoặc địa chỉ bí mật dạng iCal, rồi dán liên kết đó vào đây.',
  'calendarEvents.showDismissed': { other: 'Hiện lại {count} sự kiện đã ẩn' },
} satisfies TranslationTable;
