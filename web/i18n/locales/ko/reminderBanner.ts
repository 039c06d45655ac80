import type { TranslationTable } from '../../types';

export default {
  'reminderBanner.notificationsAreTurnedOffForQuorvane': 'Quorvane 알림이 꺼져 있어 미리 알림이 울리지 않습니다. 시스템 설정 → 알림에서 다시 켜세요.',
  'reminderBanner.turnOnNotificationsToRing': 'Quorvane이 백그라운드에 있을 때도 미리 알림이 울리도록 알림을 켜세요.',
  'reminderBanner.enable': '켜기',
} satisfies TranslationTable;
