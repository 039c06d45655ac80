import type { TranslationTable } from '../../types';

export default {
  'common.add': 'Adicionar',
  'common.cancel': 'Cancelar',
  'common.undo': 'Desfazer',
  'common.today': 'Hoje',
  'common.tomorrow': 'Amanhã',
  'common.calendar': 'Calendário',
  'common.focus': 'Foco',
  'common.resolutions': 'Metas',
  'common.bucketList': 'Lista de desejos',
  'common.statistics': 'Estatísticas',
  'common.close': 'Fechar',
  'common.dismiss': 'Dispensar',
  'common.somethingWentWrong': 'Algo deu errado',
  'common.yourTasksAreSafeOnThis': 'Suas tarefas estão seguras neste dispositivo. Quem falhou foi a tela, não seus dados.',
  'common.ifYouTellUsAboutThis': 'Se você nos contar sobre isso, as linhas abaixo são a parte útil.',
  'common.folder': 'Pasta',
  'common.filter': 'Filtro',
  'common.open': 'Abrir',
  'common.min': '{m} min',
} satisfies TranslationTable;
