import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': 'Esse link de acesso não foi iniciado neste dispositivo. Comece de novo por aqui.',
  'auth.couldNotReadThatImage': 'Não foi possível ler essa imagem',
  'auth.changePhoto': 'Trocar foto',
  'auth.signInOffline':
    'Não foi possível acessar o serviço de login: este computador parece estar offline. Verifique a conexão e tente de novo; enquanto isso, tudo continua funcionando neste dispositivo.',
} satisfies TranslationTable;
