import { Copy } from 'lucide-react';
import { APP_VERSION, openLink } from '../desktop';
import { RichMessage, t } from '../i18n';
import { copyText } from '../sharing';
import { IconButton } from '../ui';
import { toast } from './actions';
import { mailtoUrl, platformWord } from './helpLinks';
import { SettingGroup, SettingRow } from './rows';
import { CONTACT_EMAIL, SITE } from './site';

async function copyAddress(): Promise<void> {
  // Without the clipboard the address itself is the message, to copy by hand.
  toast((await copyText(CONTACT_EMAIL)) ? t('help.addressCopied') : CONTACT_EMAIL);
}

function sendIdea(): void {
  const os = platformWord();
  const subject = t('help.suggestionSubject', { os, appVersion: APP_VERSION });
  void openLink(mailtoUrl(CONTACT_EMAIL, subject, `${t('help.suggestionBody')}\n\n`));
}

function writeToUs(): void {
  void openLink(mailtoUrl(CONTACT_EMAIL, `Quorvane ${APP_VERSION} on ${platformWord()}`));
}

const email = <span className="help__email">{CONTACT_EMAIL}</span>;

/** The guide, ideas and mail to the maker. */
export function HelpPage() {
  return (
    <SettingGroup title={t('help.getInTouch')} note={t('help.quorvaneIsMadeByOnePerson')}>
      <SettingRow label={t('common.howToUseQuorvane')} hint={t('help.stepByStepGuideToEvery')}>
        <button type="button" className="btn" onClick={() => void openLink(`${SITE}/guide`)}>
          {t('help.openGuide')}
        </button>
      </SettingRow>
      <SettingRow label={t('help.gotASuggestion')} hint={<RichHint k="help.gotASuggestionSub" />}>
        <button type="button" className="btn btn--primary" onClick={sendIdea}>
          {t('help.sendAnIdea')}
        </button>
      </SettingRow>
      <SettingRow label={t('common.emailUs')} hint={<RichHint k="help.emailUsHint" />}>
        <button type="button" className="btn" onClick={writeToUs}>
          {t('help.writeToUs')}
        </button>
        <IconButton label={t('help.copyAddress')} icon={Copy} iconSize={16} onClick={() => void copyAddress()} />
      </SettingRow>
    </SettingGroup>
  );
}

function RichHint({ k }: { readonly k: string }) {
  return <RichMessage k={k} values={{ email }} />;
}
