import type { TranslationTable } from '../../types';

export default {
  'reminderBanner.notificationsAreTurnedOffForQuorvane': "Notifications are turned off for Quorvane, so reminders won't ring. Turn them back on in System Settings → Notifications.",
  'reminderBanner.turnOnNotificationsToRing': 'Turn on notifications so reminders can ring while Quorvane is in the background.',
  'reminderBanner.enable': 'Enable',
} satisfies TranslationTable;
