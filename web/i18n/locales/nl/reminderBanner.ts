import type { TranslationTable } from '../../types';

export default {
  'reminderBanner.notificationsAreTurnedOffForQuorvane': 'Meldingen staan uit voor Quorvane, dus herinneringen gaan niet af. Zet ze weer aan in Systeeminstellingen → Meldingen.',
  'reminderBanner.turnOnNotificationsToRing': 'Zet meldingen aan zodat herinneringen afgaan terwijl Quorvane op de achtergrond draait.',
  'reminderBanner.enable': 'Aanzetten',
} satisfies TranslationTable;
