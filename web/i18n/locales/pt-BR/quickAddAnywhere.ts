import type { TranslationTable } from '../../types';

export default {
  'quickAddAnywhere.menu': 'Adicionar uma tarefa…',
  'quickAddAnywhere.footer': 'Enter para adicionar, Esc para fechar',
  'quickAddAnywhere.group': 'Teclado',
  'quickAddAnywhere.setting': 'Adicionar tarefas de qualquer lugar',
  'quickAddAnywhere.hint': 'Pressione {keys} em qualquer app para adicionar uma tarefa sem abrir o Quorvane.',
  'quickAddAnywhere.wayland': 'No Wayland, nenhum app pode usar um atalho global. Adicione um nas configurações de teclado da sua área de trabalho que execute este comando:',
  'quickAddAnywhere.keys': 'Atalho',
  'quickAddAnywhere.recording': 'Pressione as novas teclas…',
  'quickAddAnywhere.change': 'Alterar',
  'quickAddAnywhere.useDefault': 'Usar {keys}',
  'quickAddAnywhere.recordingHintPc': 'Pressione as teclas que quiser, por exemplo Ctrl+Alt+N. Esc cancela.',
  'quickAddAnywhere.reserved': '{keys} pertence ao sistema. Escolha outras teclas.',
  'quickAddAnywhere.needsModifierPc': 'Use duas teclas modificadoras com uma tecla, por exemplo Ctrl+Alt+N, ou Ctrl com Espaço.',
  'quickAddAnywhere.unsupported': 'Essa tecla não pode fazer parte do atalho. Tente uma letra, um número ou Espaço.',
  'quickAddAnywhere.taken': '{keys} já é usado por outro app. Escolha outras teclas.',
  'quickAddAnywhere.systemMac': 'O sistema não permitiu este atalho. Escolha outras teclas.',
  'quickAddAnywhere.failed': 'O Quorvane não conseguiu usar {keys} como atalho. Escolha outras teclas.',
  'quickAddAnywhere.command': 'Comando que abre a adição rápida',
  'quickAddAnywhere.copy': 'Copiar',
  'quickAddAnywhere.copied': 'Copiado',
} satisfies TranslationTable;
