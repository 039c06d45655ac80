import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Remover foto',
  'countdownPhoto.unreadable': 'Não foi possível abrir essa imagem.',
  'countdownPhoto.signIn': 'Entre para adicionar uma foto. Ela é criptografada neste dispositivo como suas notas e guardada com sua conta.',
  'countdownPhoto.add': 'Adicionar uma foto',
  'countdownPhoto.change': 'Trocar foto',
  'countdownPhoto.busy': 'Criptografando…',
  'countdownPhoto.clear': 'Remover',
  'countdownPhoto.hint': 'Criptografada como suas notas antes de sair deste dispositivo.',
  'countdownPhoto.failed': 'Não foi possível adicionar essa foto',
} satisfies TranslationTable;
