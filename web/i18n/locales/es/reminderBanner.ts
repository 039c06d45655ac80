import type { TranslationTable } from '../../types';

export default {
  'reminderBanner.notificationsAreTurnedOffForQuorvane':
    'Las notificaciones están desactivadas para Quorvane, así que los recordatorios no sonarán. Vuelve a activarlas en Configuración del sistema → Notificaciones.',
  'reminderBanner.turnOnNotificationsToRing': 'Activa las notificaciones para que los recordatorios suenen mientras Quorvane está en segundo plano.',
  'reminderBanner.enable': 'Activar',
} satisfies TranslationTable;
