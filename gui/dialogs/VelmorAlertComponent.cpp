/*
 * Draws an image-backed message box with an icon, a centred message and one or two buttons, and
 * lays them out again on each show. show puts the box into its window's modal state. When
 * needChangeParentModal(true) was called beforehand, show first takes that state from a modal
 * parent. hide gives the state back only if it was taken, and then hides the box. Both buttons
 * only hide it.
 */
#include "VelmorAlertComponent.h"

#include "DialogImages.h"
#include "EmbeddedImage.h"
#include "VelmorDialogSupport.h"
#include "VelmorMessageLabel.h"
#include "WindowModality.h"

#include <StompixDialogBoxBinImg.h>

namespace
{
// Button rectangles in the background image's pixels; the single OK button sits centred on the
// span that the pair covers.
const juce::Rectangle<int> twoButtonOk{16, 307, 132, 51};
const juce::Rectangle<int> twoButtonCancel{179, 307, 132, 51};
const juce::Rectangle<int> oneButtonOk{97, 307, 132, 51};
constexpr int iconTop = 12;
// The message keeps clear of the icon's symbol, which ends 156 pixels below the icon's top,
// and of the buttons' row below it.
constexpr int textTop = iconTop + 156;
// Four pixels above the buttons' top edge at 307.
constexpr int textBottom = 307 - 4;
} // namespace

VelmorAlertComponent::VelmorAlertComponent(const juce::String& name, int iconKind, int okImageKind,
                                           int cancelImageKind)
    : juce::Component(name), iconType(iconKind), okImageType(okImageKind),
      cancelImageType(cancelImageKind)
{
    needChangeParentModal(false);

    backgroundImage = decodeEmbeddedImage(StompixDialogBoxBinImg::dialog_box_clean_png,
                                          StompixDialogBoxBinImg::dialog_box_clean_pngSize);
    // The box takes the size of its background image, which paint draws unscaled at the origin.
    setSize(backgroundImage.getWidth(), backgroundImage.getHeight());
    iconImage = DialogImages::loadIconImage(iconType);

    titleLabel = std::make_unique<VelmorMessageLabel>("titleText_", juce::String());
    addAndMakeVisible(*titleLabel);
    titleLabel->setJustificationType(juce::Justification::centred);
    titleLabel->setColour(juce::Label::textColourId, juce::Colour(211, 211, 211));

    okButton = std::make_unique<Velmor2StateKickButton>("OK");
    addAndMakeVisible(*okButton);
    okButton->setImage(DialogImages::loadButtonImage(okImageType));
    okButton->addListener(this);

    cancelButton = std::make_unique<Velmor2StateKickButton>("CANCEL");
    addAndMakeVisible(*cancelButton);
    cancelButton->setImage(DialogImages::loadButtonImage(cancelImageType));
    cancelButton->addListener(this);
}

VelmorAlertComponent::~VelmorAlertComponent()
{
    okButton->removeListener(this);
    cancelButton->removeListener(this);
}

void VelmorAlertComponent::setTitle(const juce::String& text)
{
    titleLabel->setText(text, juce::dontSendNotification);
}

void VelmorAlertComponent::show(int numberOfButtons, int iconKind)
{
    if (numberOfButtons != 1 && numberOfButtons != 2)
        return;

    auto* parent = getParentComponent();
    // The state is taken only from a parent that holds it, so hide never makes a parent modal that
    // was not modal before.
    if (changeParentModal && parent != nullptr && velmor::holdsWindowModalState(*parent, true))
    {
        velmor::exitWindowModalState(*parent);
        holdsParentModalState = true;
    }

    // A show while shown only lays the box out again.
    velmor::enterWindowModalState(*this);

    if (iconKind != iconType)
    {
        iconType = iconKind;
        iconImage = DialogImages::loadIconImage(iconType);
    }

    titleLabel->setBoundsRelative(0.1f, 0.3f, 0.8f, 0.4f);
    const auto textArea = titleLabel->getBounds();
    // The top border pushes the text below textTop, and the bottom border keeps it above
    // textBottom. jmax stops a border from going negative when the label already lies inside that
    // band. For example, in a box 454 high, the label spans y 136 to 318 (0.3 and 0.4 of 454,
    // rounded), which gives a top border of 168 - 136 = 32 and a bottom border of 318 - 303 = 15.
    titleLabel->setBorderSize({juce::jmax(0, textTop - textArea.getY()), 5,
                               juce::jmax(0, textArea.getBottom() - textBottom), 5});
    if (numberOfButtons == 2)
    {
        okButton->setBounds(twoButtonOk);
        cancelButton->setBounds(twoButtonCancel);
        cancelButton->setVisible(true);
    }
    else
    {
        okButton->setBounds(oneButtonOk);
        // Only cancel is hidden: OK stays visible in both layouts and moves to the centre.
        cancelButton->setVisible(false);
    }
    setVisible(true);
}

void VelmorAlertComponent::hide()
{
    velmor::exitWindowModalState(*this);

    // Only a state this box took goes back, and only to a parent still on show: entering it
    // would otherwise make a parent that was never modal, or was hidden meanwhile, visible.
    auto* parent = getParentComponent();
    if (holdsParentModalState && parent != nullptr && parent->isVisible())
        velmor::enterWindowModalState(*parent);
    // Cleared in every case, so a later hide without a new take gives nothing back.
    holdsParentModalState = false;

    setVisible(false);
}

void VelmorAlertComponent::okButtonClicked()
{
    hide();
}

void VelmorAlertComponent::cancelButtonClicked()
{
    hide();
}

void VelmorAlertComponent::needChangeParentModal(bool shouldChangeParentModal)
{
    changeParentModal = shouldChangeParentModal;
}

void VelmorAlertComponent::buttonClicked(juce::Button* button)
{
    if (button == okButton.get())
        okButtonClicked();
    else if (button == cancelButton.get())
        cancelButtonClicked();
}

void VelmorAlertComponent::paint(juce::Graphics& g)
{
    g.drawImageAt(backgroundImage, 0, 0, false);
    // The icon is centred across the box at iconTop, above the message band that starts at
    // textTop.
    g.drawImageAt(iconImage, proportionOfWidth(0.5f) - iconImage.getWidth() / 2, iconTop, false);
}
