import type { TranslationTable } from '../../types';

export default {
  'reminderBanner.notificationsAreTurnedOffForQuorvane': 'Quorvane の通知がオフになっているため、リマインダーは鳴りません。システム設定 → 通知 でオンに戻してください。',
  'reminderBanner.turnOnNotificationsToRing': 'Quorvane がバックグラウンドにあるときもリマインダーが鳴るよう、通知をオンにしてください。',
  'reminderBanner.enable': 'オンにする',
} satisfies TranslationTable;
