import type { TranslationTable } from '../../types';

export default {
  'reminderBanner.notificationsAreTurnedOffForQuorvane': 'Thông báo của Quorvane đang tắt nên lời nhắc sẽ không reo. Hãy bật lại trong Cài đặt hệ thống → Thông báo.',
  'reminderBanner.turnOnNotificationsToRing': 'Bật thông báo để lời nhắc có thể reo khi Quorvane chạy nền.',
  'reminderBanner.enable': 'Bật',
} satisfies TranslationTable;
