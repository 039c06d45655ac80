import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': 'Repete a partir da data',
  'taskDetail.repeatsFromDateWithDeadline': 'Repete a partir da data; o prazo acompanha',
  'taskDetail.repeatsFromDeadline': 'Repete a partir do prazo',
  'taskDetail.repeatNeedsADateToStart': 'Adicione uma data ou um prazo para a repetição saber por onde começar',
  'taskDetail.keepAtSide': 'Manter os detalhes ao lado',
  'taskDetail.focus': 'Focar',
  'taskDetail.sessionsHint': 'Reserve blocos de tempo para trabalhar nisso.',
  'taskDetail.estimateWord': 'estimado',
  'taskDetail.progressReachingTargetTicksOff': 'Some o progresso aos poucos; ao chegar à meta, a tarefa é marcada como feita.',
  'taskDetail.eachTickAdds': 'Cada marcação soma',
  'taskDetail.onTheList': '{unit} na lista',
  'taskDetail.addAmount': 'Adicionar uma quantidade',
} satisfies TranslationTable;
