import type { TranslationTable } from '../../types';

export default {
  'menuBar.open': 'Abrir o Quorvane',
  'menuBar.quit': 'Sair do Quorvane',
  'menuBar.tooltipNone': 'Quorvane: nada pendente hoje',
  'menuBar.tooltip': { one: 'Quorvane: falta {count} coisa hoje', many: 'Quorvane: faltam {count} coisas hoje', other: 'Quorvane: faltam {count} coisas hoje' },
  'menuBar.addPlaceholder': 'Adicionar uma tarefa para hoje',
  'menuBar.stillRunningTitle': 'O Quorvane continua aberto',
  'menuBar.stillRunningLinux': 'Ele está na bandeja do sistema, então os lembretes continuam tocando. Para sair, abra o menu do ícone e escolha “Sair do Quorvane”.',
  'menuBar.settingTray': 'Manter o Quorvane na bandeja do sistema',
  'menuBar.hintLinux': 'As tarefas e hábitos de hoje a um clique, e os lembretes continuam tocando depois de fechar a janela.',
} satisfies TranslationTable;
