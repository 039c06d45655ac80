import type { TranslationTable } from '../../types';

export default {
  'reminderBanner.notificationsAreTurnedOffForQuorvane':
    'Benachrichtigungen sind für Quorvane ausgeschaltet, daher klingeln Erinnerungen nicht. Schalte sie unter Systemeinstellungen → Benachrichtigungen wieder ein.',
  'reminderBanner.turnOnNotificationsToRing': 'Schalte Benachrichtigungen ein, damit Erinnerungen klingeln, während Quorvane im Hintergrund läuft.',
  'reminderBanner.enable': 'Einschalten',
} satisfies TranslationTable;
