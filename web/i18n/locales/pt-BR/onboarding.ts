import type { TranslationTable } from '../../types';

export default {
  'onboarding.tickThisOffThatsTheWhole': 'Marque isto — o app é só isso',
  'onboarding.addATaskByTypingCall': 'Adicione uma tarefa digitando "ligar para a mãe amanhã às 17h"',
  'onboarding.datesTimesAndRepeatsAreRead': 'Datas, horários e repetições são lidos do que você digita: "toda segunda", "em 3 dias", "#trabalho", "!alta".',
  'onboarding.haveALookInSettingsWhen': 'Dê uma olhada nas configurações quando tiver um minuto',
} satisfies TranslationTable;
