import type { TranslationTable } from '../../types';

export default {
  'reminderBanner.notificationsAreTurnedOffForQuorvane': 'Les notifications sont désactivées pour Quorvane : les rappels ne sonneront pas. Réactivez-les dans Réglages système → Notifications.',
  'reminderBanner.turnOnNotificationsToRing': 'Activez les notifications pour que les rappels sonnent quand Quorvane est en arrière-plan.',
  'reminderBanner.enable': 'Activer',
} satisfies TranslationTable;
