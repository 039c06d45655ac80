import type { TranslationTable } from '../../types';

export default {
  'atRest.upgradingTitle': 'Atualizando o Quorvane…',
  'atRest.upgradingBody': 'Agora o Quorvane também guarda suas tarefas criptografadas neste computador. Isso acontece uma vez e leva alguns segundos; o Quorvane reinicia sozinho.',
  'atRest.lockedTitle': 'O Quorvane ainda não consegue abrir seus dados',
  'atRest.lockedBody':
    'Suas tarefas neste computador estão criptografadas com uma chave guardada no chaveiro do sistema, e o Quorvane não conseguiu lê-la agora. Nada foi alterado. Se o computador perguntou se o Quorvane pode usar o chaveiro, permita e tente de novo.',
  'atRest.linuxKeyring': 'No Linux, o chaveiro é o seu keyring (GNOME Keyring, KWallet ou KeePassXC): abra e desbloqueie-o e depois escolha Tentar de novo.',
  'atRest.tryAgain': 'Tentar de novo',
  'atRest.keychainWaitTitle': 'Aguardando o seu chaveiro…',
  'atRest.keychainWaitBody':
    'A chave das suas tarefas neste computador fica no chaveiro do sistema. Se uma janela pedir a senha do seu chaveiro, digite-a e o Quorvane continua. Se você cancelar, o Quorvane não muda nada: suas tarefas e a chave delas ficam como estão.',
  'atRest.keychainNewTitle': 'Preparando o seu chaveiro…',
  'atRest.keychainNewBody':
    'O Quorvane guarda no chaveiro do sistema a chave que criptografa suas tarefas neste computador. O sistema pode pedir que você escolha uma senha para um novo chaveiro: escolha uma de que vá se lembrar, pois ela desbloqueia o chaveiro depois. Se você cancelar, o Quorvane funciona sem criptografar a cópia deste computador.',
  'atRest.missingTitle': 'O Quorvane não encontra a chave das suas tarefas',
  'atRest.missingBody':
    'Suas tarefas neste computador estão criptografadas com uma chave guardada no chaveiro do sistema, e essa chave não está mais lá. Isso pode acontecer quando o chaveiro é redefinido. Se puder recuperar o chaveiro, faça isso e tente de novo, ou comece do zero: o Quorvane abre vazio neste computador.',
  'atRest.signInTitle': 'Entre para abrir suas tarefas',
  'atRest.missingBodyAccount':
    'O Quorvane não consegue abrir suas tarefas neste computador agora. Tem uma conta? Entre para recuperar sua chave, e suas tarefas voltam do jeito que você deixou, incluindo alterações que ainda não tinham sido sincronizadas.',
  'atRest.signIn': 'Entrar',
  'atRest.startFresh': 'Começar do zero',
  'atRest.recoveringTitle': 'Recuperando suas tarefas…',
  'atRest.recoveringBody': 'Sua conta abriu a cópia anterior deste computador. O Quorvane está restaurando-a e recarrega sozinho.',
  'atRest.settingsTitle': 'Neste computador',
  'atRest.settingsOn': 'Criptografado',
  'atRest.settingsOff': 'Não criptografado',
  'atRest.settingsOnHint': 'Suas tarefas e configurações são guardadas criptografadas neste computador, com uma chave guardada no chaveiro do sistema.',
  'atRest.settingsNoKeychainHint':
    'Nenhum chaveiro estava disponível, então suas tarefas são guardadas sem criptografia neste computador. Instale ou desbloqueie um keyring e reinicie o Quorvane para criptografá-las.',
  'atRest.settingsFailedHint': 'Não foi possível criptografar suas tarefas neste computador, então por enquanto elas continuam sem criptografia. O Quorvane tenta de novo na próxima vez que iniciar.',
  'atRest.exportNote': 'As exportações não são criptografadas: guarde os arquivos em um lugar seguro ou apague-os quando não precisar mais deles.',
  'atRest.wrongKeyTitle': 'Suas tarefas não abrem com a chave do chaveiro',
  'atRest.wrongKeyBody':
    'O chaveiro guarda uma chave diferente daquela usada para criptografar suas tarefas neste computador. Nada foi excluído: suas tarefas estão guardadas à parte neste computador. Coloque a chave certa de volta no chaveiro e escolha Tentar de novo, e elas voltam. Você também pode continuar sem elas por enquanto; elas ficam guardadas à parte até a chave certa voltar.',
  'atRest.continueWithout': 'Continuar sem elas',
  'atRest.keepFailedTitle': 'Nada foi alterado',
  'atRest.keepFailedBody':
    'O Quorvane não conseguiu salvar uma cópia dos seus dados anteriores em um arquivo, então não alterou nem excluiu nada. O disco pode estar cheio: libere espaço e tente novamente.',
  'atRest.keptTitle': 'Guardadas à parte',
  'atRest.keptHint':
    'Estas cópias dos seus dados não abrem com a chave do chaveiro. O Quorvane as guarda e as testa a cada início: elas voltam assim que a chave que as abre estiver de novo no chaveiro.',
  'atRest.keptCopy': 'Cópia de {date}, {size}',
} satisfies TranslationTable;
