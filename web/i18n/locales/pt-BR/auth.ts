import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': 'Esse link de acesso não foi iniciado neste dispositivo. Comece de novo por aqui.',
  'auth.couldNotReadThatImage': 'Não foi possível ler essa imagem',
  'auth.changePhoto': 'Trocar foto',
} satisfies TranslationTable;
