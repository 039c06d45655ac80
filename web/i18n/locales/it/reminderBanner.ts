import type { TranslationTable } from '../../types';

export default {
  'reminderBanner.notificationsAreTurnedOffForQuorvane': 'Le notifiche sono disattivate per Quorvane, quindi i promemoria non suoneranno. Riattivale in Impostazioni di sistema → Notifiche.',
  'reminderBanner.turnOnNotificationsToRing': 'Attiva le notifiche così i promemoria possono suonare mentre Quorvane è in background.',
  'reminderBanner.enable': 'Attiva',
} satisfies TranslationTable;
