import type { TranslationTable } from '../../types';

export default {
  'reminderBanner.notificationsAreTurnedOffForQuorvane':
    'As notificações estão desativadas para o Quorvane, então os lembretes não vão tocar. Ative-as de novo em Configurações do sistema → Notificações.',
  'reminderBanner.turnOnNotificationsToRing': 'Ative as notificações para que os lembretes toquem enquanto o Quorvane está em segundo plano.',
  'reminderBanner.enable': 'Ativar',
} satisfies TranslationTable;
