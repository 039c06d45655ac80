import type { TranslationTable } from '../../types';

export default {
  'onboarding.tickThisOffWholeApp': 'Marque isto — o app é só isso',
  'onboarding.addATaskByTypingExample': 'Adicione uma tarefa digitando "ligar para a mãe amanhã às 17h"',
  'onboarding.datesReadFromWhatYouType': 'Datas, horários e repetições são lidos do que você digita: "toda segunda", "em 3 dias", "#trabalho", "!alta".',
  'onboarding.haveALookInSettingsWhen': 'Dê uma olhada nas configurações quando tiver um minuto',
} satisfies TranslationTable;
