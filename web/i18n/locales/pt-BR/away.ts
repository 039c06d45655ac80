import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': 'Ausente de {from} a {to}',
  'away.until': 'Ausente até {date}',
  'away.what': 'Enquanto você estiver fora, os lembretes e o resumo da manhã ficam pausados, e suas tarefas podem avançar com você.',
  'away.imBack': 'Voltei',
  'away.cancelIt': 'Cancelar',
  'away.welcomeBack': 'Bem-vindo de volta. Os lembretes estão ativos de novo.',
  'away.from': 'De',
  'away.untilLabel': 'Até',
  'away.moveDates': 'Adiar as datas das minhas tarefas',
  'away.moveDatesHint': 'Tarefas com prazo durante a ausência passam para o dia seguinte à sua volta.',
  'away.goQuiet': 'Silenciar',
  'away.started': { one: 'Silêncio até {date}. {count} tarefa adiada.', many: 'Silêncio até {date}. {count} de tarefas adiadas.', other: 'Silêncio até {date}. {count} tarefas adiadas.' },
  'away.startedNoMove': 'Silêncio até {date}.',
  'away.paused': 'Lembretes e o resumo da manhã estão pausados.',
} satisfies TranslationTable;
