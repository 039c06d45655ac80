import type { TranslationTable } from '../../types';

export default {
  'card.hint': 'Uma imagem do que você concluiu, para guardar ou enviar.',
  'card.madeWith': 'Feito com Quorvane',
  'card.save': 'Salvar imagem',
  'card.saved': 'Imagem salva',
  'card.shareButton': 'Compartilhar',
  'card.failed': 'Não foi possível criar a imagem',
  'card.tasksDone': { one: 'tarefa feita', many: 'tarefas feitas', other: 'tarefas feitas' },
  'card.habitsKept': { one: 'hábito cumprido', many: 'hábitos cumpridos', other: 'hábitos cumpridos' },
  'card.hoursOfFocus': { one: 'hora de foco', many: 'horas de foco', other: 'horas de foco' },
  'card.minutesOfFocus': { one: 'minuto de foco', many: 'minutos de foco', other: 'minutos de foco' },
  'card.daysInARow': { one: 'dia seguido', many: 'dias seguidos', other: 'dias seguidos' },
  'card.tasksOnBestDay': { one: 'tarefa no melhor dia', many: 'tarefas no melhor dia', other: 'tarefas no melhor dia' },
  'card.ofTotal': '{done}/{total}',
  'card.myWeek': 'Minha semana',
  'card.myMonth': 'Meu mês',
  'card.percentAhead': '{pct}% · {ahead} à frente',
  'card.percentOnTrack': '{pct}% · no ritmo',
} satisfies TranslationTable;
